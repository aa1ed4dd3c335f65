// A read-only view of a converter window's stored values: the base value and the
// value of any field by its number. A unit table computes a field from this view,
// so that the table needs no window and can be evaluated over any values.
#pragma once

#include <functional>
#include <utility>

namespace tolvex {

class StoredValues {
public:
    // The stored value of "Edit<number>".
    using Reader = std::function<double(int number)>;

    StoredValues(int baseNumber, Reader read) : base_(baseNumber), read_(std::move(read)) {}

    // The stored value of the base field.
    double b() const { return read_(base_); }
    // The stored value of "Edit<number>": its latest value at full precision.
    double value(int number) const { return read_(number); }
    int baseNumber() const { return base_; }

private:
    int base_;
    Reader read_;
};

}  // namespace tolvex
