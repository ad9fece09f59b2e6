/*
 * Gives Error a what() built from its localized description, and turns any stored exception into
 * display text.
 */
#include "Error.h"

namespace tovlin {

const char* Error::what() const noexcept
{
    try {
        // The text is built once and cached in the mutable member. If building it throws, the
        // fixed "error" is returned, keeping what() noexcept.
        if (m_what.empty())
            m_what = localizedDescription().toStdString();
    } catch (...) {
        return "error";
    }
    return m_what.c_str();
}

QString CancellationError::localizedDescription() const
{
    return QStringLiteral("The operation was cancelled.");
}

QString describeException(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return e.localizedDescription();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("An unknown error occurred.");
    }
}

}  // namespace tovlin
