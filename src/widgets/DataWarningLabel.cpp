/*
 * Starts hidden; setWarnings shows one warning a line and hides the label again when given none.
 */
#include "DataWarningLabel.h"

#include "data/Colors.h"

using namespace Qt::StringLiterals;

DataWarningLabel::DataWarningLabel(QWidget *parent) : QLabel(parent)
{
    setObjectName(u"dataWarning"_s);
    // Plain text, so a file name is never read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, fromBgr(0x0000C0));
    setPalette(pal);
    hide();
}

void DataWarningLabel::setWarnings(const QStringList &warnings)
{
    setText(warnings.join(u'\n'));
    setVisible(!warnings.isEmpty());
}
