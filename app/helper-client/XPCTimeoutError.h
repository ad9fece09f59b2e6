#pragma once

#include "Error.h"

namespace tovlin {

// A helper call that did not end within its time limit.
class XPCTimeoutError final : public Error {
public:
    QString localizedDescription() const override;
};

}  // namespace tovlin
