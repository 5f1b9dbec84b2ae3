#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class UrlLabel;

// The About window: program name and version, credits, a disclaimer and two links. A click
// anywhere but on the links closes it. The main window creates one for each opening.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *parent = nullptr);

    QFrame *pAbout;
    QLabel *lSoftName;
    QLabel *lVersion;
    QLabel *compilerLabel;
    QLabel *sourcesLabel;
    QLabel *thanksLabel;
    QLabel *helpersLabel;
    QLabel *guildLabel;
    QLabel *disclaimerLabel;
    UrlLabel *mailLink;
    UrlLabel *siteLink;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void pAboutClick();
    QLabel *addLabel(const QRect &place, const QString &text, const QFont &font, bool wordWrap);
};
