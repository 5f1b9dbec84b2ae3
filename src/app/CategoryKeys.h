#pragma once

// Which category tab a keyboard step or an Alt+digit chooses.
namespace CategoryKeys {

// The tab `delta` steps from `current` in a bar of `count` tabs, wrapping at both ends. From
// no selected tab (-1) a step forward lands on the first tab and a step back on the last.
int step(int current, int count, int delta);

// The tab of Alt+digit: 1 to 9 are the first nine tabs, 0 the tenth; -1 when the bar has no
// such tab.
int forDigit(int digit, int count);

} // namespace CategoryKeys
