/*
 * Writes the camera's messages through Qt's logging at two levels, and system errors straight to
 * standard error.
 */
#include "Camera/CameraLog.h"

#include <QDebug>
#include <QString>
#include <cstdio>
#include <cstring>

void cameraCritical(const char *source, const char *operation, const std::string &text)
{
    // Streaming an empty text would add a stray blank at the end.
    if (text.empty())
        qCritical().noquote() << source << operation;
    else
        qCritical().noquote() << source << operation << QString::fromStdString(text);
}

void cameraDebug(const char *source, const char *operation, const std::string &text)
{
    if (text.empty())
        qDebug().noquote() << source << operation;
    else
        qDebug().noquote() << source << operation << QString::fromStdString(text);
}

void cameraErrorPrint(const char *text, int err)
{
    // A buffer per call, because plain strerror may share one between threads.
    char buffer[256];
    // GNU strerror_r returns the text, which may not be in buffer.
    const char *description = strerror_r(err, buffer, sizeof buffer);
    std::fprintf(stderr, "%s: %s\n", text, description);
}
