// Simulated Quorin controllers for the tests. Kept apart from Qt headers: the
// simulator's spec has a member named like one of Qt's keywords.
#pragma once

#include <string>

namespace quorin_test {

// Adds a controller with the given USB ids, product code 52 and 16 slots whose
// upload names its slot at byte 13 (behind the two marker bytes).
int AddQuorinController(int vendorId, int productId, const std::string& product, int productCode = 52);

} // namespace quorin_test
