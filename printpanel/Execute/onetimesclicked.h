#pragma once
// The button guard: after one accepted press, every guarded button of every
// screen is ignored until a 100 ms single-shot timer fires, so a bouncing or
// repeated touch cannot start an action twice.
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QToolButton;

class COneTimesClicked : public QWidget {
    Q_OBJECT
public:
    // How long the guard stays armed after an accepted press.
    static constexpr int kGuardWindowMs = 100;

    COneTimesClicked();
    ~COneTimesClicked() override;

    bool isHasClicked() const { return hasClicked; }
    // Arms the guard; a button with one of the home-screen tags gets its
    // pressed look until the timer fires. The button may be null.
    void setOneTimesClicked(QToolButton *button, QString tag);

public slots:
    void slot_oneTimesClicked();

private:
    static bool hasClicked;
    // Not owned; QPointer notices a button destroyed inside the window.
    QPointer<QToolButton> clickedButton;
    QString clickedTag;
};

// The process-wide guard, made on first use.
COneTimesClicked *OneTimesClicked();

// Steps 2 to 4 of every guarded handler: false when a press is pending (the
// handler returns at once); otherwise arms the guard, lets pending events run
// and returns true.
bool acceptGuardedPress(QToolButton *button = nullptr,
                        const QString &tag = QStringLiteral("TOOLBUTTON_R25_STYLE"));
