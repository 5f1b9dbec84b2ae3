#include "CalcSpinBox.h"

#include <QLineEdit>

CalcSpinBox::CalcSpinBox(QWidget *parent) : QSpinBox(parent)
{
    setRange(1, 70);
    setValue(1);
}

void CalcSpinBox::stepBy(int steps)
{
    const int target = qBound(minimum(), value() + steps * singleStep(), maximum());
    if (target == value())
        return;
    if (changing && !changing(target))
        return;
    QSpinBox::stepBy(steps);
}

QValidator::State CalcSpinBox::validate(QString &input, int &pos) const
{
    // A number above the upper bound may still be typed; leaving the box brings it into the
    // bounds, rather than the keystroke being swallowed half-way through "50".
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    bool ok = false;
    const QString digits = input.trimmed();
    digits.toInt(&ok);
    return ok && digits.size() <= 9 ? QValidator::Intermediate : QValidator::Invalid;
}

void CalcSpinBox::focusInEvent(QFocusEvent *event)
{
    QSpinBox::focusInEvent(event);
    Q_EMIT focusEntered();
}

void CalcSpinBox::focusOutEvent(QFocusEvent *event)
{
    // Text that is not a number counts as the lower bound.
    bool ok = false;
    const int typed = lineEdit()->text().trimmed().toInt(&ok);
    const int bounded = ok ? qBound(minimum(), typed, maximum()) : minimum();
    if (bounded != value())
        setValue(bounded);
    else
        lineEdit()->setText(textFromValue(value()));
    QSpinBox::focusOutEvent(event);
    Q_EMIT focusLeft();
}
