#pragma once
// The cloud service selection: one row per cloud (the maker's PlimmCloud,
// Polar Cloud, MyMiniFactory), each opening that cloud's settings screen. It
// changes no setting itself: each settings screen switches its own service.
#include <QtWidgets/QDialog>

#include <functional>

namespace Ui {
class CloudSelect;
}

class CloudSelect : public QDialog {
    Q_OBJECT
public:
    explicit CloudSelect(QWidget *parent = nullptr);
    ~CloudSelect() override;

    // The open selection, or null.
    static CloudSelect *instCloudSelect;
    // Opens the selection unless one is open (the communication menu's entry).
    static void openSelect();

    // The maker cloud's settings screen lives in the maker cloud's library,
    // which installs these; unset, its row explains that the page is missing.
    struct PlimmScreen {
        std::function<bool()> isOpen;
        std::function<void()> open;  // creates it, registers and shows it
    };
    static PlimmScreen &plimmScreen();

    void retranslate();

private slots:
    void on_plimmCloud_pressed();
    void on_polarCloud_pressed();
    void on_myMiniFactoryCloud_pressed();
    void on_back_clicked();

private:
    Ui::CloudSelect *ui;
};
