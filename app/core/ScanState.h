#pragma once

#include "ModuleID.h"

#include <QtGlobal>

#include <optional>

namespace tovlin {

// Where the scan store is. freed is meaningful for complete only (0 otherwise), so two
// complete states are equal exactly when their byte counts are.
struct ScanState {
    enum class Kind { idle, scanning, results, cleaning, complete };
    Kind kind = Kind::idle;
    qint64 freed = 0;

    static ScanState idle() { return {Kind::idle, 0}; }
    static ScanState scanning() { return {Kind::scanning, 0}; }
    static ScanState results() { return {Kind::results, 0}; }
    static ScanState cleaning() { return {Kind::cleaning, 0}; }
    static ScanState complete(qint64 freed) { return {Kind::complete, freed}; }

    friend bool operator==(const ScanState&, const ScanState&) = default;
};

// What the last scan was started for: one module, or the smart scan (the value before
// any scan has been started).
struct ScanMode {
    std::optional<ModuleID> module;

    static ScanMode smart() { return {}; }
    static ScanMode forModule(ModuleID id) { return {id}; }
    bool isSmart() const { return !module; }

    friend bool operator==(const ScanMode&, const ScanMode&) = default;
};

}  // namespace tovlin
