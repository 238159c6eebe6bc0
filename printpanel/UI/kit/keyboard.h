/*
 * Declares a dialog that returns its result through a signal, not a return value. The opener
 * passes one string in and gets one back through sendData, so it has to connect before the user
 * can finish; text sent with no receiver connected is lost. In between, key presses arrive in
 * private slots, which share the private members with the helpers below them.
 */
#pragma once
// The on-screen keyboard: one line of text on five key pages (digits, a-m, n-z
// and two pages of signs), opened with "tag:value" and answering through
// sendData("tag:" + text) on Enter for the four known tags.
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QToolButton;
namespace Ui {
class Keyboard;
}

class Keyboard : public QDialog {
    Q_OBJECT
public:
    Keyboard(bool password, QString text, QWidget *parent = nullptr);
    // Defined outside the header, because Ui::Keyboard is incomplete here and deleting it needs
    // the full type.
    ~Keyboard() override;

    // The open keyboard, or null; openers open none while it is set.
    static Keyboard *instKeyboard;

signals:
    // Tag and text share one string, so a receiver should split at the first colon only: the user
    // can type colons too, and tag "name" with text "a:b" arrives as "name:a:b".
    void sendData(QString data);

private slots:
    // These names follow Qt's on_<object>_<signal> form, by which setupUi() connects them:
    // on_hz_0_pressed belongs to the widget hz_0. Renaming a widget or a slot alone breaks the key
    // at run time, not at compile time.
    void on_digital_pressed();
    void on_letter_pressed();
    void on_sign_pressed();
    void on_up_pressed();
    void on_down_pressed();
    void on_pushButton_Enter_pressed();
    void on_pushButton_cap_pressed();
    void on_pushButton_cap_1_pressed();
    void on_pushButton_esc_pressed();
    // No clash with the numbered slots below: for the widget pushButton_del,
    // on_pushButton_del_1_pressed would need a signal called "1_pressed".
    void on_pushButton_del_pressed();
    void on_pushButton_del_1_pressed();
    void on_pushButton_del_2_pressed();
    void on_pushButton_del_4_pressed();
    void on_pushButton_sign_plus_pressed();
    void on_pushButton_sign_minus_pressed();
    void on_pushButton_sign_equal_pressed();
    void on_pushButton_sign_space_pressed();
    void on_pushButton_sign_exclam_pressed();
    void on_pushButton_sign_at_pressed();
    void on_pushButton_sign_pound_pressed();
    void on_pushButton_sign_dollar_pressed();
    void on_pushButton_sign_percent_pressed();
    void on_pushButton_sign_carent_pressed();
    void on_pushButton_sign_ampersand_pressed();
    void on_pushButton_sign_asterisk_pressed();
    void on_pushButton_sign_parenleft_pressed();
    void on_pushButton_sign_parenright_pressed();
    void on_pushButton_sign_underline_pressed();
    void on_pushButton_sign_dou_pressed();
    void on_pushButton_sign_tiled_pressed();
    void on_pushButton_sign_slash_pressed();
    void on_pushButton_sign_backquote_pressed();
    void on_pushButton_sign_dot_pressed();
    void on_pushButton_sign_open_brace_pressed();
    void on_pushButton_sign_close_brace_pressed();
    void on_pushButton_sign_open_bracket_pressed();
    void on_pushButton_sign_close_bracket_pressed();
    void on_pushButton_sign_vertical_bar_pressed();
    void on_pushButton_sign_backslash_pressed();
    void on_pushButton_sign_colon_pressed();
    void on_pushButton_sign_semicolon_pressed();
    void on_pushButton_sign_double_quote_pressed();
    void on_pushButton_sign_single_quote_pressed();
    void on_pushButton_sign_angle_brackets_left_pressed();
    void on_pushButton_sign_angle_brackets_right_pressed();
    void on_pushButton_sign_question_mark_pressed();
    void on_hz_0_pressed();
    void on_hz_1_pressed();
    void on_hz_2_pressed();
    void on_hz_3_pressed();
    void on_hz_4_pressed();
    void on_hz_5_pressed();
    void on_hz_6_pressed();
    void on_hz_7_pressed();
    void on_hz_8_pressed();
    void on_hz_9_pressed();
    void on_pushButton_a_pressed();
    void on_pushButton_b_pressed();
    void on_pushButton_c_pressed();
    void on_pushButton_d_pressed();
    void on_pushButton_e_pressed();
    void on_pushButton_f_pressed();
    void on_pushButton_g_pressed();
    void on_pushButton_h_pressed();
    void on_pushButton_i_pressed();
    void on_pushButton_j_pressed();
    void on_pushButton_k_pressed();
    void on_pushButton_l_pressed();
    void on_pushButton_m_pressed();
    void on_pushButton_n_pressed();
    void on_pushButton_o_pressed();
    void on_pushButton_p_pressed();
    void on_pushButton_q_pressed();
    void on_pushButton_r_pressed();
    void on_pushButton_s_pressed();
    void on_pushButton_t_pressed();
    void on_pushButton_u_pressed();
    void on_pushButton_v_pressed();
    void on_pushButton_w_pressed();
    void on_pushButton_x_pressed();
    void on_pushButton_y_pressed();
    void on_pushButton_z_pressed();

private:
    void get_key_letter(QString key);
    void typeLetter(int index);
    void selectTab(QToolButton *tab);
    void showSubPage();
    void displayMode();
    void displayButton();

    Ui::Keyboard *ui;
    // The plain numbers and the flag below have no default value, so the constructor has to set
    // them before a slot reads them.
    int pagingHidden;
    int page;
    // Holds plain pointers; clearing the list deletes no button.
    QList<QToolButton *> letterButtons;
    QString inputText;
    QString openingText;
    int letterPageTwo;
    int signPageTwo;
    int caseMode;
    bool isPassword;
};
