#include <app/Shell.h>
