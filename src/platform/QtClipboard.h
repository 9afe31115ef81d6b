#pragma once

#include "platform/Clipboard.h"

namespace ves {

// The system clipboard through QGuiApplication::clipboard(), plain text only.
class QtClipboard : public Clipboard {
public:
    void clear() override;
    void setText(const QString& text) override;
    QString text() const override;
};

} // namespace ves
