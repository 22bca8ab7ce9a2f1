/*
 * Keeps the marks of applied steps in a set, so their order does not matter when it is compared
 * with the saved one.
 */
#include "document/OutsideChanges.h"

void OutsideChanges::Show(int mark, bool applied)
{
    if (applied)
        applied_.insert(mark);
    else
        applied_.erase(mark);
}

void OutsideChanges::Forget()
{
    applied_.clear();
    saved_.clear();
}
