#pragma once
#include "engine/storage/Bytes.h"
#include "engine/storage/NrbfValue.h"

namespace engine::nrbf {

// Writes one object graph as a complete stream: header, records, end record.
// The root gets id 1; class and array members are written as references and their objects follow as
// top-level records, so shared objects appear once. A class whose declaration was already written is
// written as a ClassWithId record that points at the first one.
// The root must be null, a string, a class or an array. Throws FormatError when the value model is
// inconsistent (a member's value does not fit its declaration, invalid UTF-8, bad decimal text, array
// lengths that do not match the items).
Bytes Write(const Value& root);

}  // namespace engine::nrbf
