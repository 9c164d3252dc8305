#pragma once
class QWidget;
void ZeigeDokumentation(QWidget* eltern, int kontext);
