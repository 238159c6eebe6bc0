#pragma once
// The pairing QR code across the whole display; a touch anywhere closes it.
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace Ui {
class ShowQrenCode;
}

class ShowQrenCode : public QWidget {
    Q_OBJECT
public:
    explicit ShowQrenCode(QWidget *parent = nullptr);
    ~ShowQrenCode() override;

    static ShowQrenCode *instShowQrenCode;

public slots:
    QPixmap createQRCode(QString &qrencode, int zoomWidth);

private slots:
    void on_cancel_pressed();

private:
    Ui::ShowQrenCode *ui;
};
