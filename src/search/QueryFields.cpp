/*
 * Finds a field by scanning kQueryFields for an already folded name, and joins the same table's
 * names into lists for notes.
 */
#include "search/QueryFields.h"

#include <string>

namespace search {

const QueryField* FieldNamed(std::string_view folded) {
    for (const QueryField& field : kQueryFields)
        if (folded == field.name) return &field;
    return nullptr;
}

namespace {

std::string namesOf(bool numbersOnly) {
    std::string names;
    for (const QueryField& field : kQueryFields) {
        // So "набор" is left out as an alias, "колода" as a KeySet.
        if (field.alias || field.kind == FieldKind::KeySet || (numbersOnly && field.kind != FieldKind::Number))
            continue;
        names += (names.empty() ? "" : ", ") + std::string(field.name);
    }
    return names;
}

}  // namespace

const char* FieldNames() {
    // Static: built on the first call, and the returned pointer outlives it.
    static const std::string names = namesOf(false);
    return names.c_str();
}

const char* NumberFieldNames() {
    static const std::string names = namesOf(true);
    return names.c_str();
}

}  // namespace search
