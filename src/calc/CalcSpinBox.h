#pragma once

#include <QSpinBox>

#include <functional>

// A level box of the calculator: a spin box whose arrow steps can be refused, which carries a
// loading mark and an accepted value, and reports when it gains and loses the focus.
class CalcSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CalcSpinBox(QWidget *parent = nullptr);

    // Asked before every step of the arrows, arrow and page keys and the wheel with the value
    // the step would set; false keeps the value. Typing and setValue() do not ask.
    std::function<bool(int value)> changing;

    // Set while the program loads the box: the window stores nothing and refuses nothing then.
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading) { m_loading = loading; }

    int acceptedValue() const { return m_accepted; }
    void setAcceptedValue(int value) { m_accepted = value; }

    void stepBy(int steps) override;

Q_SIGNALS:
    void focusEntered();
    // Emitted after typed text has been turned into a value inside the bounds.
    void focusLeft();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_loading = false;
    int m_accepted = 1;
};
