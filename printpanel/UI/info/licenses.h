#pragma once
// The licence notices of the open-source software on the printer, loaded line
// by line while the page is already shown, with ten-line scrolling.
#include <QtCore/QFile>
#include <QtWidgets/QDialog>

namespace Ui {
class Licenses;
}

class Licenses : public QDialog {
    Q_OBJECT
public:
    explicit Licenses(QWidget *parent = nullptr);
    ~Licenses() override;

    static Licenses *instLicenses;
    static constexpr const char *kLicenceResource = ":/Resource/icon/licenses.txt";
    // The text the page loads: the resource, or a test's own file.
    static QString licenceText;
    static constexpr int kScrollLines = 10;

    // True once the whole text has been appended (or there was none).
    bool loaded() const { return m_loaded; }

private slots:
    void showLicenses();
    void on_up_pressed();
    void on_down_pressed();
    void on_back_pressed();

private:
    Ui::Licenses *ui;
    QFile licenseFile;
    bool scrollToTop = true;
    bool m_loaded = false;
};
