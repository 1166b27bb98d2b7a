/*
 * Picks the window's opening size from a stored value, falling back to the table's own size for
 * anything that is not a sensible size.
 */
#include "ui/table/window_size.h"

#include "ui/table/layout.h"

namespace nuboteru {

QSize KeptWindowSize(const QVariant& kept, const QSize& available) {
    using layout::kClient;
    if (kept.typeId() != QMetaType::QSize) {
        return kClient;
    }
    const QSize size = kept.toSize();
    const QSize most = kClient * kMostTableScale;
    if (size.width() < kClient.width() || size.height() < kClient.height() ||
        size.width() > most.width() || size.height() > most.height()) {
        return kClient;
    }
    if (available.isEmpty()) {
        return size;
    }
    // The size is first capped by the screen, then raised back to the table's size, so a screen
    // smaller than kClient still gets kClient.
    return size.boundedTo(available).expandedTo(kClient);
}

}  // namespace nuboteru
