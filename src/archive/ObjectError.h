#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>
#include <string>

namespace zorbiut::archive {

// An error raised by an archive object towards its caller, in the shape of an
// automation error: a number in the object-error range, the routine that raised
// it and a description.
class ObjectError : public std::exception {
public:
    // User-defined object errors start here (vbObjectError).
    static constexpr quint32 objectErrorBase = 0x80040000u;

    ObjectError(quint32 code, QString source, QString description)
        : code_(code), source_(std::move(source)), description_(std::move(description)),
          what_(description_.toStdString()) {}

    quint32 code() const { return code_; }
    const QString& source() const { return source_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    quint32 code_;
    QString source_;
    QString description_;
    std::string what_;
};

} // namespace zorbiut::archive
