// Checks the object graph of a study just read. A damaged file can put any
// object anywhere: the wrong class in a place, nulls, or one object held by
// two items. Such a study is refused before anything works on it.
#pragma once

class CObArray;

// True when every item is a network item held once, each device instance
// holds only device records as records and no null among its variables, its
// keypad pairs are variables inside its variables, and no object is reachable
// from two items.
bool IsWellFormedItemArray(const CObArray& items);
