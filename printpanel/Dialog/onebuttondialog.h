#pragma once
// A notice with one button; exec() returns 0 when it is pressed.
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Ui {
class OneButtonDialog;
}

class OneButtonDialog : public QDialog {
    Q_OBJECT
public:
    explicit OneButtonDialog(QString title, QString text, QString buttonText, QWidget *parent = nullptr);
    ~OneButtonDialog() override;
    // Replaces the shown text.
    void setLabelText(QString text);

    // The open dialog of this class, or null.
    static OneButtonDialog *instOneButtonDialog;

private slots:
    void on_ok_pressed();
private:
    // Fits the text to the form's box; a text cut even at the smallest size
    // grows the box, up to the screen less a margin, so that it shows whole.
    void fitText();

    Ui::OneButtonDialog *ui;
    QRect m_formBox, m_formLabel, m_formButton;
};
