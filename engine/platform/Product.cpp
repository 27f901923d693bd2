/*
 * Keeps one identity for the process, built with its defaults on first use and replaced whole by
 * Set.
 */
#include "engine/platform/Product.h"

namespace engine {

namespace {
ProductIdentity& Identity() {
    static ProductIdentity identity;
    return identity;
}
}  // namespace

void Product::Set(ProductIdentity identity) {
    Identity() = std::move(identity);
}

const ProductIdentity& Product::identity() {
    return Identity();
}

}  // namespace engine
