/*
 * Registers a simulated Quorin controller with the given USB ids, product name and product code,
 * 16 slots, and its slot number read at byte 13 of an upload.
 */
#include "QuorinSim.h"

#include "HidSim.h"

namespace quorin_test {

int AddQuorinController(int vendorId, int productId, const std::string& product, int productCode)
{
    hidsim::ControllerSpec spec;
    spec.vendorId = static_cast<unsigned short>(vendorId);
    spec.productId = static_cast<unsigned short>(productId);
    spec.productCode = productCode;
    spec.slotCount = 16;
    spec.slotOffset = 2 + 11;
    spec.product = std::wstring(product.begin(), product.end());
    return hidsim::AddController(spec);
}

} // namespace quorin_test
