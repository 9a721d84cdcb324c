#include "content/kit/Models.h"
#include "engine/render/MeshRenderer.h"
#include "tests/ponies/hub/HubFixture.h"
namespace fw { TEST_F(HubFixture, Count) { EnterHub(); Step(); std::map<std::string,int> n; for (auto* r : SceneNode::FindAllOfType<MeshRenderer>()) if (r->SharedMesh() && r->IsVisible()) { auto p=r->Node()->Path(); n[p.starts_with("Players")?p.substr(0,12):p]+=r->SharedMesh()->Data().TriangleCount();} for (auto&[k,v]:n) printf("%s %d\n",k.c_str(),v);} }
