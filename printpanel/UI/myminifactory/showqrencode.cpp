// The full-screen pairing QR code.
#include "UI/myminifactory/showqrencode.h"
#include "ui_showqrencode.h"

#include "Files/myminifactoryconfigsavefile.h"
#include "UI/myminifactory/myminifactoryconfig.h"

namespace {
constexpr int kPageCode = 200;
}

ShowQrenCode *ShowQrenCode::instShowQrenCode = nullptr;

ShowQrenCode::ShowQrenCode(QWidget *parent) : QWidget(parent), ui(new Ui::ShowQrenCode)
{
    ui->setupUi(this);
    ui->cancel->raise();
    // Closing deletes the widget, so the destructor clears the static pointer and the opener has
    // nothing to free.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    instShowQrenCode = this;
    // Kept in a named variable because createQRCode() takes a non-const reference.
    QString text = FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactoryQrencode();
    // With no code stored, drawQrCode() returns a null pixmap and the label stays blank.
    ui->showQrencode->setPixmap(createQRCode(text, kPageCode));
}

ShowQrenCode::~ShowQrenCode()
{
    instShowQrenCode = nullptr;
    delete ui;
}

QPixmap ShowQrenCode::createQRCode(QString &qrencode, int zoomWidth)
{
    return drawQrCode(qrencode, zoomWidth);
}

void ShowQrenCode::on_cancel_pressed()
{
    close();
}
