// Single-sprite fragment shader: the texel tinted by the vertex colour, the
// sprite's colour and its alpha (folded into fragColor by the vertex shader).
#version 110

uniform sampler2D texture0;

varying vec4 fragColor;
varying vec2 fragTexcoord;

void main()
{
    gl_FragColor = texture2D(texture0, fragTexcoord) * fragColor;
}
