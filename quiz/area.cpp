#include "area.h"

#include "quiz/state.h"
#include "ui/lakes.h"

#include <algorithm>

bool IsKm(std::string_view unit)
{
    return unit == UnitKm;
}

const TAreaLimits& AreaLimits(std::string_view unit)
{
    return IsKm(unit) ? AreaLimitsKm : AreaLimitsMi;
}

std::string AreaItemText(std::string_view unit, int item)
{
    const auto& limits = AreaLimits(unit);
    const int last = static_cast<int>(limits.size());
    if (item <= 0)
        return "less than " + std::to_string(limits.front());
    if (item >= last)
        return "more than " + std::to_string(limits.back());
    return "between " + std::to_string(limits[static_cast<size_t>(item - 1)]) + " and "
           + std::to_string(limits[static_cast<size_t>(item)]);
}

std::string AreaInterval(std::string_view unit, int32_t area)
{
    const auto& limits = AreaLimits(unit);
    // The item whose lower limit is the last one not above the area.
    const auto above = std::upper_bound(limits.begin(), limits.end(), area);
    return AreaItemText(unit, static_cast<int>(above - limits.begin()));
}

void FillAreaList(std::string_view unit)
{
    fLakes->laUArea->SetCaption(unit);
    TComboBox* list = fLakes->cobArea;
    list->Clear();
    for (int item = 0; item < AreaItemCount; ++item)
        list->AddItem(AreaItemText(unit, item));
    list->SetItemIndex(0);
}
