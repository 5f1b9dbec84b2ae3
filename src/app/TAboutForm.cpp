/*
 * Builds a fixed-size about dialog whose labels sit at hand-placed pixel rectangles on one raised
 * panel that fills the dialog. The constructor lays out the static texts and two link labels. The
 * name and version labels start empty, and FormShow fills them each time the dialog is shown. A
 * left click anywhere on the panel, including on its labels, closes the dialog through an event
 * filter installed on the panel.
 */
#include "TAboutForm.h"

#include "widgets/FontSetup.h"
#include "widgets/UrlLabel.h"
#include "widgets/ZeroMargins.h"
#include "data/Colors.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(u"О программе..."_s);
    // Together with setFixedSize, these flags keep the dialog at its designed 383 by 415 pixels;
    // no minimise or maximise button is requested.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(383, 415);
    setFont(pixelFont(u"MS Sans Serif"_s, 11, false));

    pAbout = new QFrame(this);
    pAbout->setObjectName(u"pAbout"_s);
    pAbout->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pAbout->setLineWidth(1);
    pAbout->setAutoFillBackground(true);
    QPalette panelPalette = pAbout->palette();
    // The panel paints its background in the palette's Base colour instead of the window colour.
    panelPalette.setColor(QPalette::Window, panelPalette.color(QPalette::Base));
    pAbout->setPalette(panelPalette);
    // The panel is the only item of the dialog's layout.
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(pAbout);
    // Watching the panel's events lets eventFilter close the dialog on a click.
    pAbout->installEventFilter(this);

    const QFont normal = pixelFont(u"MS Sans Serif"_s, 11, false);
    const QFont bold = pixelFont(u"MS Sans Serif"_s, 11, true);
    // Starts empty; FormShow sets the name and version on every show.
    lSoftName = addLabel(QRect(8, 16, 365, 16), QString(), pixelFont(u"MS Sans Serif"_s, 13, true), false);
    lVersion = addLabel(QRect(8, 40, 367, 13), QString(), bold, false);
    compilerLabel = addLabel(QRect(8, 63, 367, 13), u"Составитель: Ярослав «Кузнец» Белогоров"_s, normal, false);
    // Word wrap is on for texts that need several lines in their rectangle; the helpers text
    // breaks at its own newline instead.
    sourcesLabel = addLabel(QRect(16, 87, 351, 39),
                        u"Собрано по материалам игровых форумов, базы знаний игроков и собственным наблюдениям "
                        u"автора в игре"_s,
                        bold, true);
    // The desktop's grey text colour, which the disabled-text palette entry is too pale for.
    QPalette grey = sourcesLabel->palette();
    grey.setColor(QPalette::WindowText, fromBgr(0x808080));
    sourcesLabel->setPalette(grey);
    thanksLabel = addLabel(QRect(16, 137, 351, 48),
                        u"Отдельное спасибо Миране Светлой и Гарту Отшельнику за гайды по прокачке, а также "
                        u"Лисе за перевод описаний умений"_s,
                        bold, true);
    helpersLabel = addLabel(QRect(16, 193, 351, 36),
                        u"Благодарю за помощь и советы:\nВелеса, Тихомира, Ингрид и Старого Рыбака"_s, bold, false);
    guildLabel = addLabel(QRect(16, 256, 349, 32),
                        u"И всем игрокам гильдии «Серые Вороны» за терпение при проверке карт и квестов"_s, bold,
                        true);
    const QFont serif = pixelFont(u"MS Serif"_s, 9);
    disclaimerLabel = addLabel(QRect(9, 299, 366, 92),
                        u"Программа распространяется бесплатно и «как есть». Автор не связан с разработчиками и "
                        u"издателями игры и не несёт ответственности за точность сведений и за последствия их "
                        u"использования. Все названия, изображения и игровые материалы принадлежат их "
                        u"правообладателям и приведены только в справочных целях. Программа не вмешивается в "
                        u"работу игрового клиента, не читает его память и не передаёт никаких данных по сети. "
                        u"Замечания и исправления присылайте по адресу ниже."_s,
                        serif, true);

    mailLink = new UrlLabel(QUrl(u"mailto:hb@example.org"_s), u"hb@example.org"_s, pAbout);
    mailLink->setObjectName(u"RzURLLabel2"_s);
    // The designed rectangle is meant for the text, so adding the label's contents margins keeps
    // the text at that spot.
    mailLink->setGeometry(QRect(20, 398, 108, 13).marginsAdded(mailLink->contentsMargins()));
    siteLink = new UrlLabel(QUrl(u"https://tarn.example.org"_s), u"tarn.example.org"_s, pAbout);
    siteLink->setObjectName(u"RzURLLabel1"_s);
    siteLink->setGeometry(QRect(255, 398, 121, 13).marginsAdded(siteLink->contentsMargins()));
    // Right alignment keeps the site link's text against the panel's right edge.
    siteLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Centres the dialog on the primary screen's available area; with no primary screen, the
    // position is left as it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QLabel *TAboutForm::addLabel(const QRect &place, const QString &text, const QFont &font, bool wordWrap)
{
    // Labels are children of the panel, so their rectangles are in panel coordinates; each is
    // centred horizontally and aligned to the top.
    auto *label = new QLabel(text, pAbout);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    return label;
}

void TAboutForm::showEvent(QShowEvent *event)
{
    // The texts are set before the base class handles the show, so they are in place for the first
    // paint.
    FormShow();
    QDialog::showEvent(event);
}

void TAboutForm::FormShow()
{
    lSoftName->setText(u"Offline Справочник для Tarnvale Online"_s);
    lVersion->setText(u"Версия 1.4 beta"_s);
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    // The labels leave mouse presses to the panel beneath, so this sees clicks on them too;
    // the links take their own.
    if (watched == pAbout) {
        // The press is consumed so that the decision is made on release.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Closing needs a left-button release inside the panel, so moving the pointer off the
            // panel before releasing cancels the click.
            if (mouse->button() == Qt::LeftButton && pAbout->rect().contains(mouse->position().toPoint()))
                pAboutClick();
            // Every release on the panel is consumed, whatever the button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::pAboutClick()
{
    // A click on the panel closes the dialog through the same close used by its close button.
    close();
}
