// placeholder so the library has a source until its first window lands
namespace zorbiut::app {}
