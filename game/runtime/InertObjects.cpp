// The list of inert object kinds, as a query.
#include "InertObjects.h"

bool isInertObject(unsigned short fileCode) {
    for (const InertObjectRow& row : INERT_OBJECTS)
        if (row.fileCode == fileCode) return true;
    return false;
}
