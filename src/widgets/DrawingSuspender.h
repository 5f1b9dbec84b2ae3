#pragma once

#include <QPointer>
#include <QWidget>

// Suspends the drawing of a widget for the lifetime of the guard, so every way out of a
// routine, an exception included, resumes it.
class DrawingSuspender
{
public:
    explicit DrawingSuspender(QWidget *widget) : m_widget(widget), m_wasEnabled(widget && widget->updatesEnabled())
    {
        // Under an already suspended parent there is nothing to do; disabling a widget
        // explicitly there would keep it disabled when the parent resumes.
        if (m_widget && m_wasEnabled)
            m_widget->setUpdatesEnabled(false);
    }
    ~DrawingSuspender()
    {
        if (m_widget && m_wasEnabled)
            m_widget->setUpdatesEnabled(true);
    }
    DrawingSuspender(const DrawingSuspender &) = delete;
    DrawingSuspender &operator=(const DrawingSuspender &) = delete;

private:
    QPointer<QWidget> m_widget;
    bool m_wasEnabled;
};
