#include "TCalcForm.h"

using namespace Qt::StringLiterals;

TCalcForm::TCalcForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(u"SP Калькулятор"_s);
    setFixedSize(782, 453);
}
