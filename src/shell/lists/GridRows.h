#pragma once

#include <QString>

namespace ves {

// Where a grid's data rows come from. A cell's text is made only when the grid asks for it,
// which the view does for the rows on screen: listing a long file then costs no text at all
// for the rows nobody looks at. Rows and columns here count from 0.
class GridRows {
public:
    virtual ~GridRows() = default;
    virtual int rowCount() const = 0;
    // The text of one cell; columns the rows do not fill give "".
    virtual QString cell(int row, int column) const = 0;
};

} // namespace ves
