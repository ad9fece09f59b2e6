#include "FuzzTargets.h"
#include "PropertyList.h"

#include <QByteArray>

#include <vector>

using namespace tovlin;

namespace tovlin::fuzz {

int propertyList(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QVariant value;
    try {
        value = plist::parse(bytes);
    } catch (const plist::PropertyListError&) {
        return 0;
    }
    // What was read can be written in both formats (unless it holds a value no
    // property-list type stands for) and read back.
    std::vector<QByteArray> written;
    try {
        written = {plist::toXml(value), plist::toBinary(value)};
    } catch (const plist::PropertyListError&) {
        return 0;
    }
    for (const QByteArray& bytes : written) {
        try {
            (void)plist::parse(bytes);
        } catch (const plist::PropertyListError&) {
            require(false, "a property list written from a parsed one does not parse");
        }
    }
    return 0;
}

}  // namespace tovlin::fuzz
