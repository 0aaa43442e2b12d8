// The paper and the shades of a turning page: bands that run the whole height of a book, each with a colour that
// goes over from one edge to the other. A BookView keeps them up to date.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace reelpath {

class BookPaint : public Graphic {
public:
    struct Band {
        // In the book's units from its spine, right positive.
        float from = 0;
        float to = 0;
        Color atFrom;
        Color atTo;

        bool operator==(const Band&) const = default;
    };

    void SetBands(std::vector<Band> bands);

    void Paint(Painter& painter, const Box& box) override;

private:
    std::vector<Band> bands_;
};

}  // namespace reelpath
