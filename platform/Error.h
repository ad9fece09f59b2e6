#pragma once

#include <QString>

#include <exception>
#include <string>

namespace tovlin {

// Base of every error the user may see: a typed value carrying its own localized text.
// Operations throw these; stores catch them and show localizedDescription().
class Error : public std::exception {
public:
    virtual QString localizedDescription() const = 0;
    const char* what() const noexcept override;

private:
    mutable std::string m_what;
};

// The stream and task cancellation error. Stores recognise it and ignore it.
class CancellationError final : public Error {
public:
    QString localizedDescription() const override;
};

// The text to show for any exception: an Error's localized description, else what().
QString describeException(const std::exception_ptr& error);

}  // namespace tovlin
