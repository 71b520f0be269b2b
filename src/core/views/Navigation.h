#pragma once

// Shows the pictures of this collection, or the days of this month. When the collection can't be read, the categories
// or the years are shown instead.
void returnToCollection(bool daily, int sublevelId);
