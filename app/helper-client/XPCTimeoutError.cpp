/*
 * Gives the fixed text shown when a helper call runs past its limit.
 */
#include "XPCTimeoutError.h"

namespace tovlin {

QString XPCTimeoutError::localizedDescription() const
{
    return QStringLiteral("Helper not responding \u2014 install the helper from Onboarding.");
}

}  // namespace tovlin
