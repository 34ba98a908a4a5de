/*
 * Builds one program-wide set on the first call to Global.
 */
#include "study/StudyCombos.h"

CStudyCombos& CStudyCombos::Global()
{
    static CStudyCombos combos;
    return combos;
}
