#pragma once

#include <QString>

#include <functional>

class CalcLevelBoxes;
class CalcRules;
class TIniFile;

// What the plan menu and the level boxes ask of the calculator window.
class CalcPlanHost
{
public:
    virtual ~CalcPlanHost() = default;

    // The current plan; null while the window is closed.
    virtual TIniFile *planFile() const = 0;
    // The SP costs of the skills' levels; null while the window is closed.
    virtual const TIniFile *skillCosts() const = 0;
    // The requirement rules over the shown grid; null while none is loaded.
    virtual CalcRules *rules() const = 0;
    virtual const CalcLevelBoxes &levelBoxes() const = 0;
    // The level picker is open: the plan must not change under it.
    virtual bool pickerOpen() const = 0;
    // Where the file dialogs start.
    virtual QString dialogFolder() const = 0;

    // Makes `path` the current plan file and shows it.
    virtual void openPlan(const QString &path) = 0;
    // Shows the current plan file again after it changed.
    virtual void reloadPlan() = 0;
    // Runs `work`; an error ends it and is shown. False when it failed.
    virtual bool runGuarded(const std::function<void()> &work) = 0;
};
