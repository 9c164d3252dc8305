#pragma once
#include <QObject>
#include <QStringList>
class CEinzelinstanz : public QObject {
    Q_OBJECT
public:
    static QString Standardname() { return "ruvek"; }
    explicit CEinzelinstanz(QString name = Standardname(), QObject* eltern = nullptr);
    bool UebergibAnLaufendes(const QStringList& dateien, int wartezeitMs = 1000);
    bool Lausche();
signals:
    void DateienErhalten(const QStringList& dateien);
};
