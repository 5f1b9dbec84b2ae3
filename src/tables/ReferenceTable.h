#pragma once

#include <QStringList>
#include <QWidget>

class QAbstractScrollArea;

// One page of the reference tables: loads itself when first shown (or asked to), says what
// is selected by the keys its file gives the rows, and selects by such keys.
class ReferenceTable : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Reads the table unless it is loaded already; a failure is reported to the user.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    // The selection by data key; empty when nothing is selected.
    virtual QStringList key() const = 0;
    // Whether the loaded table still holds what `key` names (an empty key always).
    virtual bool hasKey(const QStringList &key) const = 0;
    // Selects what `key` names as a click would; an empty key selects nothing.
    virtual void selectKey(const QStringList &key) = 0;
    // The selection told for a person, empty when nothing is selected.
    virtual QString keyTitle() const = 0;
    // The view whose scroll position belongs to the place.
    virtual QAbstractScrollArea *mainView() const = 0;

Q_SIGNALS:
    // The user chose something else in the table or its main view changed.
    void choiceChanged();
};
