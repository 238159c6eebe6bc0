// The licences page.
#include "UI/info/licenses.h"

#include "Execute/onetimesclicked.h"
#include "resources/resources.h"
#include "ui_licenses.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QScrollBar>

namespace {
constexpr const char *kSource = "UI/licenses";
}

Licenses *Licenses::instLicenses = nullptr;
QString Licenses::licenceText = QString::fromLatin1(Licenses::kLicenceResource);

Licenses::Licenses(QWidget *parent) : QDialog(parent), ui(new Ui::Licenses)
{
    qCritical() << kSource << "Licenses" << __LINE__;
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    move(0, 30);
    setWindowBackground(this);
    instLicenses = this;

    QPalette palette = ui->plainTextEdit->palette();
    palette.setColor(QPalette::Active, QPalette::Base, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::Base, Qt::black);
    palette.setColor(QPalette::Active, QPalette::Text, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::Text, Qt::white);
    ui->plainTextEdit->setPalette(palette);
    QFont font = ui->plainTextEdit->font();
    font.setPointSize(5);
    ui->plainTextEdit->setFont(font);
    scrollToTop = true;

    licenseFile.setFileName(licenceText);
    if (licenseFile.exists() && licenseFile.open(QIODevice::ReadOnly | QIODevice::Text))
        QTimer::singleShot(1, this, &Licenses::showLicenses);
    else
        m_loaded = true;
}

Licenses::~Licenses()
{
    qCritical() << kSource << "~Licenses" << __LINE__;
    if (instLicenses == this) {
        licenseFile.close();
        instLicenses = nullptr;
    }
    delete ui;
}

void Licenses::showLicenses()
{
    qCritical() << kSource << "showLicenses" << __LINE__;
    if (instLicenses == nullptr)
        return;
    // Each line gives the event loop a turn, so the first screenful shows at
    // once and the buttons answer while the rest loads. A turn may close and
    // delete this page: look it up again after every one.
    QPointer<Licenses> self(this);
    while (!licenseFile.atEnd()) {
        const QByteArray line = licenseFile.readLine().trimmed();
        // The view follows appended text while it stands at its end, which it
        // does at the start: keep the reader where they are instead.
        QScrollBar *bar = ui->plainTextEdit->verticalScrollBar();
        const int position = bar->value();
        ui->plainTextEdit->appendPlainText(QString::fromUtf8(line));
        if (scrollToTop) {
            scrollToTop = false;
            bar->setValue(0);
        } else {
            bar->setValue(position);
        }
        QCoreApplication::processEvents();
        if (self.isNull() || instLicenses != this || !isVisible())
            return;
    }
    m_loaded = true;
    qCritical() << kSource << "showLicenses" << __LINE__ << "the file end";
}

void Licenses::on_up_pressed()
{
    QScrollBar *bar = ui->plainTextEdit->verticalScrollBar();
    if (instLicenses != nullptr && bar->value() > 0)
        bar->setValue(qMax(0, bar->value() - kScrollLines));
    QCoreApplication::processEvents();
}

void Licenses::on_down_pressed()
{
    QScrollBar *bar = ui->plainTextEdit->verticalScrollBar();
    bar->setValue(bar->value() + kScrollLines);
    QCoreApplication::processEvents();
}

void Licenses::on_back_pressed()
{
    qCritical() << kSource << "on_back_pressed" << __LINE__;
    if (!acceptGuardedPress(nullptr, QStringLiteral("TOOLBUTTON_R25_STYLE")))
        return;
    close();
}
