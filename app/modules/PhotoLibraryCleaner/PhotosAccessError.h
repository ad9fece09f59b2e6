#pragma once

#include "Error.h"

namespace tovlin {

// The user has not let Tovlin read the photo library (not asked yet, restricted or denied).
class PhotosAccessError final : public Error {
public:
    QString localizedDescription() const override;
};

}  // namespace tovlin
