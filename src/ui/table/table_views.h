// The table's events shown on several views in turn: the window first, then
// those that follow what it shows (the keyboard's focus, the names a screen
// reader is told).
#pragma once

#include <utility>
#include <vector>

#include "ui/table/playback.h"

namespace nuboteru {

class TableViews final : public TableView {
  public:
    explicit TableViews(std::vector<TableView*> views) : views_(std::move(views)) {}

    void Show(const TableEvent& event) override {
        for (TableView* view : views_) {
            view->Show(event);
        }
    }

  private:
    std::vector<TableView*> views_;
};

}  // namespace nuboteru
