#pragma once

namespace zorbiut::archive {

// A yes/no property kept the way the wrappers' callers expect: any non-zero
// value (a caller's True is -1) is stored as 1, and only a stored 1 reads true.
class StoredFlag {
public:
    constexpr explicit StoredFlag(bool initial = false) : stored_(initial ? 1 : 0) {}
    constexpr void set(int value) { stored_ = value != 0 ? 1 : 0; }
    constexpr bool get() const { return stored_ == 1; }
    constexpr int stored() const { return stored_; }

private:
    int stored_;
};

} // namespace zorbiut::archive
