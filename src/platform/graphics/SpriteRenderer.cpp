#include "platform/graphics/SpriteRenderer.h"

#include "platform/Engine.h"
#include "platform/scene/Description.h"
#include "platform/scene/LiveSet.h"

namespace qv::platform {

Rect SpriteRenderer::LocalRect() const {
    return _sprite ? Rect::From(-(_sprite->Region.Size() * _sprite->Pivot), _sprite->Region.Size()) : Rect{};
}

void SpriteRenderer::PopulateMesh(Mesh& mesh) const {
    if (_sprite)
        mesh.AddQuad(LocalRect(), GetColor(), _sprite->Uv());
}

std::string SpriteRenderer::Describe() const {
    return Description(Visual::Describe()).Quote("sprite", _sprite ? _sprite->Name : "");
}

void SpriteRenderer::OnEnable() {
    Service<LiveSet<SpriteRenderer>>().Add(*this);
}

void SpriteRenderer::OnDisable() {
    Service<LiveSet<SpriteRenderer>>().Remove(*this);
}

} // namespace qv::platform
