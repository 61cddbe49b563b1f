/*
 * Derives the orders in which the attributes are traversed from the place numbers in
 * kFilterAttributes. Each order is sorted once, on its first request, and later calls return the
 * same vector.
 */
#include "data/FilterAttributes.h"

#include <algorithm>

namespace data {

namespace {

// The attributes whose place `place` is not -1, by that place.
std::vector<Attribute> byPlace(int FilterAttribute::*place) {
    std::vector<Attribute> order;
    for (const FilterAttribute& row : kFilterAttributes)
        if (row.*place >= 0) order.push_back(row.id);
    // Places are checked at compile time to be distinct, so no ties arise; searchPlace gives Set,
    // Element, Type, Rarity and so on.
    std::sort(order.begin(), order.end(),
              [place](Attribute a, Attribute b) { return AttributeRow(a).*place < AttributeRow(b).*place; });
    return order;
}

}  // namespace

const std::vector<Attribute>& LookupOrder() {
    static const std::vector<Attribute> order = byPlace(&FilterAttribute::openingPlace);
    return order;
}

const std::vector<Attribute>& ClauseOrder() {
    static const std::vector<Attribute> order = byPlace(&FilterAttribute::clausePlace);
    return order;
}

const std::vector<Attribute>& SearchOrder() {
    static const std::vector<Attribute> order = byPlace(&FilterAttribute::searchPlace);
    return order;
}

}  // namespace data
