#include "app/Hilfefenster.h"
void ZeigeDokumentation(QWidget*, int) {}
