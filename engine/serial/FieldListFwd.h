#pragma once
// The declaration of FieldList alone, for headers that only declare a type's `static FieldList<T> Fields();`: the
// list's templates (engine/serial/FieldList.h) are needed only where Fields() is defined or read.

namespace engine {

template <class T> class FieldList;

} // namespace engine
