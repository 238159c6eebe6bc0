/*
 * An on-screen keyboard dialog that edits one text and sends it back through sendData. The opening
 * text has the form "tag:text"; the tag decides whether the field is masked and whether the result
 * carries the tag again. Key slots end in get_key_letter() or the delete slot, which change
 * inputText, the real text, and then redraw the line edit, whose cursor position serves as the
 * index into inputText. Tab and paging slots set page and pagingHidden first and then call
 * displayMode(), which shows the matching key page.
 */
#include "UI/kit/keyboard.h"

#include <QtCore/QDebug>
#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>

#include "resources/resources.h"
#include "ui_keyboard.h"

namespace {

// The values index the widget array in displayMode(), so both must keep the same order.
enum Page { kDigits = 0, kLettersOne = 1, kLettersTwo = 2, kSignsOne = 3, kSignsTwo = 4 };
// typeLetter() types nothing for a mode other than these two.
enum CaseMode { kLower = 0, kUpper = 3 };

const QPoint kWindowPos(0, 30);
const QSize kWindowSize(240, 290);
const QPoint kPagePos(0, 90);
// The escape key moves between these two places, depending on whether the paging buttons are shown
// beside it.
const QPoint kEscWithPaging(196, 250);
const QPoint kEscAlone(100, 250);

// %1 takes the text colour, which is all that sets the selected tab apart from the others.
const char kTabStyle[] =
    "QToolButton{background-color:#F0F0F7;color:%1;font:16px;border:none;border-radius:0px;}";
const char kTabSelected[] = "#3993FA";
const char kTabNormal[] = "#000000";

// Tags whose result is sent as "tag:text"; all others send the text alone.
const char *const kKnownTags[] = {"name", "password", "account", "PIN"};
// Tags of secret fields: always masked and never written to the log.
const char *const kSecretTags[] = {"password", "PIN"};

// Returns the trimmed part before the first colon: "name:Bob" gives "name". A text without a colon
// is the tag as a whole, so a bare "PIN" still counts as secret.
QString tagOf(const QString &openingText)
{
    return openingText.section(QLatin1Char(':'), 0, 0).trimmed();
}

// Compares exactly, including case: "pin" does not match "PIN". The count must not exceed the
// array's length, which is why the callers derive it with sizeof.
bool tagIn(const QString &tag, const char *const *tags, int count)
{
    for (int i = 0; i < count; ++i) {
        if (tag == QLatin1String(tags[i]))
            return true;
    }
    return false;
}

bool isSecretTag(const QString &tag)
{
    return tagIn(tag, kSecretTags, int(sizeof(kSecretTags) / sizeof(kSecretTags[0])));
}

}  // namespace

// The keyboard created last, or null once that one has been destroyed.
Keyboard *Keyboard::instKeyboard = nullptr;

Keyboard::Keyboard(bool password, QString text, QWidget *parent)
    : QDialog(parent), ui(new Ui::Keyboard)
{
    // Kept unchanged while typing, because Enter takes the tag from it again.
    openingText = text;
    // A secret field is masked whatever its opener asked for.
    isPassword = password || isSecretTag(tagOf(text));
    qCritical() << "UI/keyboard" << "Keyboard";
    ui->setupUi(this);

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowBackground(this);
    move(kWindowPos);
    instKeyboard = this;

    // The five key pages lie on top of each other at one position; displayMode() leaves a single
    // one visible.
    for (QWidget *pageWidget : {ui->digitalWidget, ui->letterWidget_1, ui->letterWidget_2,
                                ui->signWidget, ui->signWidget_2})
        pageWidget->move(kPagePos);
    resize(kWindowSize);

    letterPageTwo = 0;
    signPageTwo = 0;
    page = kDigits;
    // Belongs to the digits page, which has no second page to turn to.
    pagingHidden = 1;

    // The field starts with what follows the first colon, up to a second one if there is one:
    // "name: Bob" starts with "Bob". Without a colon it starts empty.
    inputText = openingText.section(QLatin1Char(':'), 1, 1).trimmed();
    ui->pinyin->setText(isPassword ? QString(inputText.size(), QLatin1Char('*')) : inputText);

    caseMode = kLower;
    // Must stay in alphabetical order: the caps slot labels entry i with the letter 'a' + i.
    letterButtons = {ui->pushButton_a, ui->pushButton_b, ui->pushButton_c, ui->pushButton_d,
                     ui->pushButton_e, ui->pushButton_f, ui->pushButton_g, ui->pushButton_h,
                     ui->pushButton_i, ui->pushButton_j, ui->pushButton_k, ui->pushButton_l,
                     ui->pushButton_m, ui->pushButton_n, ui->pushButton_o, ui->pushButton_p,
                     ui->pushButton_q, ui->pushButton_r, ui->pushButton_s, ui->pushButton_t,
                     ui->pushButton_u, ui->pushButton_v, ui->pushButton_w, ui->pushButton_x,
                     ui->pushButton_y, ui->pushButton_z};
    displayMode();
}

Keyboard::~Keyboard()
{
    qCritical() << "UI/keyboard" << "~Keyboard";
    // A newer keyboard may have registered itself meanwhile; its pointer must survive the end of
    // this one.
    if (instKeyboard == this)
        instKeyboard = nullptr;
    delete ui;
}

// Inserts the first character of the key at the cursor; the rest of a longer key is ignored, and
// an empty key types nothing. With "12" in a masked field and the cursor at its end, typing 3
// stores "123" and shows "**3"; the next key turns that 3 into a star too.
void Keyboard::get_key_letter(QString key)
{
    if (key.isEmpty())
        return;
    const int p = ui->pinyin->cursorPosition();
    const QChar typed = key.at(0);
    inputText.insert(p, typed);
    // In password mode only the character just typed shows, behind p stars.
    ui->pinyin->setText(isPassword ? QString(p, QLatin1Char('*')) + typed : inputText);
    // Setting the text moves the cursor to the end, so it is put back right behind the new
    // character.
    ui->pinyin->setCursorPosition(p + 1);
}

// Takes an index from 0 to 25 counted from 'a': index 2 types "c", or "C" in upper case. The
// letter comes from the case mode, not from the button's label, so caseMode and the labels have to
// change together.
void Keyboard::typeLetter(int index)
{
    const QChar letter = QLatin1Char(char('a' + index));
    if (caseMode == kLower)
        get_key_letter(QString(letter));
    else if (caseMode == kUpper)
        get_key_letter(QString(letter.toUpper()));
}

// Restyles all three tabs on each call, so the one selected before loses its highlight without
// being remembered.
void Keyboard::selectTab(QToolButton *tab)
{
    for (QToolButton *t : {ui->digital, ui->letter, ui->sign}) {
        t->setStyleSheet(QString::fromLatin1(kTabStyle)
                             .arg(QLatin1String(t == tab ? kTabSelected : kTabNormal)));
    }
}

// Lets the paging buttons lead only to the page that exists: up works on a second page, down on a
// first. It reads page, so callers set that beforehand.
void Keyboard::showSubPage()
{
    const bool second = page == kLettersTwo || page == kSignsTwo;
    ui->up->setEnabled(second);
    ui->down->setEnabled(!second);
    ui->label->setText(second ? QStringLiteral("2/2") : QStringLiteral("1/2"));
}

// Shows the key page whose index equals page and hides the other four, then arranges the paging
// buttons by pagingHidden. Both fields must be set before the call.
void Keyboard::displayMode()
{
    QWidget *const pages[] = {ui->digitalWidget, ui->letterWidget_1, ui->letterWidget_2,
                              ui->signWidget, ui->signWidget_2};
    for (int i = 0; i < 5; ++i)
        pages[i]->setVisible(i == page);
    displayButton();
}

void Keyboard::displayButton()
{
    const bool paging = pagingHidden == 0;
    ui->up->setVisible(paging);
    ui->label->setVisible(paging);
    ui->down->setVisible(paging);
    ui->pushButton_esc->move(paging ? kEscWithPaging : kEscAlone);
}

// Needs no showSubPage(), since the paging buttons and their label are hidden here.
void Keyboard::on_digital_pressed()
{
    selectTab(ui->digital);
    pagingHidden = 1;
    page = kDigits;
    displayMode();
}

// Returns to the letter page last used: leaving on 2/2 for the digits and coming back opens 2/2
// again. The signs keep their own memory in signPageTwo.
void Keyboard::on_letter_pressed()
{
    selectTab(ui->letter);
    page = letterPageTwo ? kLettersTwo : kLettersOne;
    pagingHidden = 0;
    showSubPage();
    displayMode();
}

void Keyboard::on_sign_pressed()
{
    selectTab(ui->sign);
    page = signPageTwo ? kSignsTwo : kSignsOne;
    pagingHidden = 0;
    showSubPage();
    displayMode();
}

// Goes from a second page to the first page of the same group and records that for the next visit
// to the tab. On any other page it changes nothing.
void Keyboard::on_up_pressed()
{
    if (page == kLettersTwo) {
        page = kLettersOne;
        letterPageTwo = 0;
    } else if (page == kSignsTwo) {
        page = kSignsOne;
        signPageTwo = 0;
    } else {
        return;
    }
    showSubPage();
    displayMode();
}

// The counterpart of on_up_pressed(): it acts only on the first page of letters or signs.
void Keyboard::on_down_pressed()
{
    if (page == kLettersOne) {
        page = kLettersTwo;
        letterPageTwo = 1;
    } else if (page == kSignsOne) {
        page = kSignsTwo;
        signPageTwo = 1;
    } else {
        return;
    }
    showSubPage();
    displayMode();
}

// Sends the real text, never the stars. An opening text of "name:Bob" edited to "Bobby" is sent as
// "name:Bobby"; a tag outside kKnownTags is dropped and only "Bobby" goes out.
void Keyboard::on_pushButton_Enter_pressed()
{
    const QString tag = tagOf(openingText);
    // For a masked or secret field the log gets the bare labels, without the text.
    if (isPassword || isSecretTag(tag)) {
        qCritical() << "display is";
        qCritical() << "input is";
    } else {
        qCritical() << "display is" << ui->pinyin->text();
        qCritical() << "input is" << inputText;
    }
    const bool known = tagIn(tag, kKnownTags, int(sizeof(kKnownTags) / sizeof(kKnownTags[0])));
    emit sendData(known ? tag + QLatin1Char(':') + inputText : inputText);
    close();
}

// Closes without emitting sendData, so the opener gets no text from a cancelled entry.
void Keyboard::on_pushButton_esc_pressed()
{
    close();
}

// Switches between lower and upper case and holds until the next press; typing a letter does not
// reset it. Both caps buttons get the same icon, and the letter labels follow the new mode.
void Keyboard::on_pushButton_cap_pressed()
{
    const bool toUpper = caseMode != kUpper;
    caseMode = toUpper ? kUpper : kLower;
    const QIcon icon(ICON_PATH + (toUpper ? QStringLiteral("Cap_h.png") : QStringLiteral("Cap.png")));
    ui->pushButton_cap->setIcon(icon);
    ui->pushButton_cap_1->setIcon(icon);
    for (int i = 0; i < letterButtons.size(); ++i) {
        const QChar letter = QLatin1Char(char('a' + i));
        letterButtons[i]->setText(QString(toUpper ? letter.toUpper() : letter));
    }
}

void Keyboard::on_pushButton_cap_1_pressed()
{
    on_pushButton_cap_pressed();
}

// Removes the character before the cursor: "abc" with the cursor at 2 becomes "ac" with the cursor
// at 1. At position 0 there is nothing to remove. A masked field is redrawn entirely in stars,
// which also hides a character that was still readable.
void Keyboard::on_pushButton_del_pressed()
{
    const int p = ui->pinyin->cursorPosition();
    if (p == 0) {
        ui->pinyin->setCursorPosition(0);
        return;
    }
    inputText.remove(p - 1, 1);
    ui->pinyin->setText(isPassword ? QString(inputText.size(), QLatin1Char('*')) : inputText);
    ui->pinyin->setCursorPosition(p - 1);
}

// The further delete buttons forward to the same slot, so masking and cursor handling stay in one
// place.
void Keyboard::on_pushButton_del_1_pressed()
{
    on_pushButton_del_pressed();
}

void Keyboard::on_pushButton_del_2_pressed()
{
    on_pushButton_del_pressed();
}

void Keyboard::on_pushButton_del_4_pressed()
{
    on_pushButton_del_pressed();
}

// Sign keys pass their character straight to get_key_letter(), so the case mode has no effect on
// them.
void Keyboard::on_pushButton_sign_plus_pressed()
{
    get_key_letter(QStringLiteral("+"));
}

void Keyboard::on_pushButton_sign_minus_pressed()
{
    get_key_letter(QStringLiteral("-"));
}

void Keyboard::on_pushButton_sign_equal_pressed()
{
    get_key_letter(QStringLiteral("="));
}

// Spaces typed at either end are kept and sent; only the opening text is trimmed.
void Keyboard::on_pushButton_sign_space_pressed()
{
    get_key_letter(QStringLiteral(" "));
}

void Keyboard::on_pushButton_sign_exclam_pressed()
{
    get_key_letter(QStringLiteral("!"));
}

void Keyboard::on_pushButton_sign_at_pressed()
{
    get_key_letter(QStringLiteral("@"));
}

void Keyboard::on_pushButton_sign_pound_pressed()
{
    get_key_letter(QStringLiteral("#"));
}

void Keyboard::on_pushButton_sign_dollar_pressed()
{
    get_key_letter(QStringLiteral("$"));
}

void Keyboard::on_pushButton_sign_percent_pressed()
{
    get_key_letter(QStringLiteral("%"));
}

void Keyboard::on_pushButton_sign_carent_pressed()
{
    get_key_letter(QStringLiteral("^"));
}

void Keyboard::on_pushButton_sign_ampersand_pressed()
{
    get_key_letter(QStringLiteral("&"));
}

// In a masked field a typed star looks like the mask, but inputText holds it as a real character.
void Keyboard::on_pushButton_sign_asterisk_pressed()
{
    get_key_letter(QStringLiteral("*"));
}

void Keyboard::on_pushButton_sign_parenleft_pressed()
{
    get_key_letter(QStringLiteral("("));
}

void Keyboard::on_pushButton_sign_parenright_pressed()
{
    get_key_letter(QStringLiteral(")"));
}

void Keyboard::on_pushButton_sign_underline_pressed()
{
    get_key_letter(QStringLiteral("_"));
}

void Keyboard::on_pushButton_sign_dou_pressed()
{
    get_key_letter(QStringLiteral(","));
}

void Keyboard::on_pushButton_sign_tiled_pressed()
{
    get_key_letter(QStringLiteral("~"));
}

void Keyboard::on_pushButton_sign_slash_pressed()
{
    get_key_letter(QStringLiteral("/"));
}

void Keyboard::on_pushButton_sign_backquote_pressed()
{
    get_key_letter(QStringLiteral("`"));
}

void Keyboard::on_pushButton_sign_dot_pressed()
{
    get_key_letter(QStringLiteral("."));
}

void Keyboard::on_pushButton_sign_open_brace_pressed()
{
    get_key_letter(QStringLiteral("{"));
}

void Keyboard::on_pushButton_sign_close_brace_pressed()
{
    get_key_letter(QStringLiteral("}"));
}

void Keyboard::on_pushButton_sign_open_bracket_pressed()
{
    get_key_letter(QStringLiteral("["));
}

void Keyboard::on_pushButton_sign_close_bracket_pressed()
{
    get_key_letter(QStringLiteral("]"));
}

void Keyboard::on_pushButton_sign_vertical_bar_pressed()
{
    get_key_letter(QStringLiteral("|"));
}

// The literal is an escaped single backslash, so one character is typed.
void Keyboard::on_pushButton_sign_backslash_pressed()
{
    get_key_letter(QStringLiteral("\\"));
}

// A typed colon becomes part of the text: "a:b" under the tag "name" is sent as "name:a:b", where
// only the first colon ends the tag.
void Keyboard::on_pushButton_sign_colon_pressed()
{
    get_key_letter(QStringLiteral(":"));
}

void Keyboard::on_pushButton_sign_semicolon_pressed()
{
    get_key_letter(QStringLiteral(";"));
}

void Keyboard::on_pushButton_sign_double_quote_pressed()
{
    get_key_letter(QStringLiteral("\""));
}

void Keyboard::on_pushButton_sign_single_quote_pressed()
{
    get_key_letter(QStringLiteral("'"));
}

void Keyboard::on_pushButton_sign_angle_brackets_left_pressed()
{
    get_key_letter(QStringLiteral("<"));
}

void Keyboard::on_pushButton_sign_angle_brackets_right_pressed()
{
    get_key_letter(QStringLiteral(">"));
}

void Keyboard::on_pushButton_sign_question_mark_pressed()
{
    get_key_letter(QStringLiteral("?"));
}

// The hz keys type the first character of their own label, so changing a label in the form changes
// what the key types.
void Keyboard::on_hz_0_pressed()
{
    get_key_letter(ui->hz_0->text());
}

void Keyboard::on_hz_1_pressed()
{
    get_key_letter(ui->hz_1->text());
}

void Keyboard::on_hz_2_pressed()
{
    get_key_letter(ui->hz_2->text());
}

void Keyboard::on_hz_3_pressed()
{
    get_key_letter(ui->hz_3->text());
}

void Keyboard::on_hz_4_pressed()
{
    get_key_letter(ui->hz_4->text());
}

void Keyboard::on_hz_5_pressed()
{
    get_key_letter(ui->hz_5->text());
}

void Keyboard::on_hz_6_pressed()
{
    get_key_letter(ui->hz_6->text());
}

void Keyboard::on_hz_7_pressed()
{
    get_key_letter(ui->hz_7->text());
}

void Keyboard::on_hz_8_pressed()
{
    get_key_letter(ui->hz_8->text());
}

void Keyboard::on_hz_9_pressed()
{
    get_key_letter(ui->hz_9->text());
}

// Each letter slot passes its distance from 'a', the same index its button has in letterButtons.
void Keyboard::on_pushButton_a_pressed()
{
    typeLetter(0);
}

void Keyboard::on_pushButton_b_pressed()
{
    typeLetter(1);
}

void Keyboard::on_pushButton_c_pressed()
{
    typeLetter(2);
}

void Keyboard::on_pushButton_d_pressed()
{
    typeLetter(3);
}

void Keyboard::on_pushButton_e_pressed()
{
    typeLetter(4);
}

void Keyboard::on_pushButton_f_pressed()
{
    typeLetter(5);
}

void Keyboard::on_pushButton_g_pressed()
{
    typeLetter(6);
}

void Keyboard::on_pushButton_h_pressed()
{
    typeLetter(7);
}

void Keyboard::on_pushButton_i_pressed()
{
    typeLetter(8);
}

void Keyboard::on_pushButton_j_pressed()
{
    typeLetter(9);
}

void Keyboard::on_pushButton_k_pressed()
{
    typeLetter(10);
}

void Keyboard::on_pushButton_l_pressed()
{
    typeLetter(11);
}

void Keyboard::on_pushButton_m_pressed()
{
    typeLetter(12);
}

void Keyboard::on_pushButton_n_pressed()
{
    typeLetter(13);
}

void Keyboard::on_pushButton_o_pressed()
{
    typeLetter(14);
}

void Keyboard::on_pushButton_p_pressed()
{
    typeLetter(15);
}

void Keyboard::on_pushButton_q_pressed()
{
    typeLetter(16);
}

void Keyboard::on_pushButton_r_pressed()
{
    typeLetter(17);
}

void Keyboard::on_pushButton_s_pressed()
{
    typeLetter(18);
}

void Keyboard::on_pushButton_t_pressed()
{
    typeLetter(19);
}

void Keyboard::on_pushButton_u_pressed()
{
    typeLetter(20);
}

void Keyboard::on_pushButton_v_pressed()
{
    typeLetter(21);
}

void Keyboard::on_pushButton_w_pressed()
{
    typeLetter(22);
}

void Keyboard::on_pushButton_x_pressed()
{
    typeLetter(23);
}

void Keyboard::on_pushButton_y_pressed()
{
    typeLetter(24);
}

// The last valid index: 'a' + 25 is 'z'.
void Keyboard::on_pushButton_z_pressed()
{
    typeLetter(25);
}
